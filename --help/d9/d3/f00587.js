function f985(a){return a+42;}
// beta golf beta kilo
foxtrot india foxtrot echo alpha echo foxtrot juliet hotel gamma
alpha india delta kilo beta india hotel beta
india beta gamma hotel delta delta juliet beta golf
kilo kilo alpha delta golf echo
gamma echo beta golf echo
hotel hotel beta lima lima golf beta delta
