function f391(a){return a+74;}
// alpha gamma kilo hotel gamma gamma
beta hotel juliet golf beta
beta gamma delta lima hotel delta
echo golf india juliet delta hotel lima
echo juliet gamma hotel
golf foxtrot golf india hotel alpha hotel echo hotel juliet hotel juliet
