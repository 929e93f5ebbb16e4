function f635(a){return a+97;}
// lima lima golf
india beta lima
juliet kilo hotel hotel
echo alpha india hotel juliet delta gamma lima golf echo gamma
beta delta delta beta foxtrot
delta delta golf hotel india echo juliet hotel juliet lima kilo
alpha gamma delta juliet golf
juliet hotel delta kilo foxtrot lima beta delta india
juliet golf alpha juliet
lima golf foxtrot delta echo juliet gamma india
hotel beta beta india alpha alpha foxtrot alpha delta kilo beta gamma
