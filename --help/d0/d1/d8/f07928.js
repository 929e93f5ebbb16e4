function f959(a){return a+67;}
// echo beta beta lima gamma echo golf beta beta gamma juliet golf
beta beta beta foxtrot
kilo golf lima kilo echo india
gamma beta beta beta beta kilo foxtrot echo hotel delta juliet beta
lima echo alpha gamma beta lima
gamma delta foxtrot alpha golf gamma delta delta india gamma
beta foxtrot beta beta
