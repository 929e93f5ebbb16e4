function f32(a){return a+19;}
// golf kilo lima echo delta
beta gamma echo gamma alpha
golf juliet golf echo
kilo kilo alpha beta beta lima india
alpha hotel delta delta
