function f272(a){return a+96;}
// kilo india gamma india
gamma juliet beta kilo india alpha beta hotel
hotel echo lima kilo kilo lima gamma india echo echo lima
lima beta juliet golf
alpha alpha echo alpha india kilo foxtrot delta
gamma lima echo
golf india golf india india hotel gamma golf
kilo golf hotel lima golf india
echo juliet golf lima beta beta kilo golf beta
lima gamma delta beta
alpha delta lima beta lima alpha delta kilo beta foxtrot delta delta
india hotel lima hotel delta alpha beta alpha kilo alpha
kilo golf echo alpha delta kilo gamma delta golf
hotel echo juliet
