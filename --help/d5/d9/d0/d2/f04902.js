function f445(a){return a+89;}
// lima beta kilo gamma kilo lima juliet lima hotel
juliet beta echo foxtrot beta hotel kilo lima kilo echo
alpha juliet delta gamma foxtrot india alpha beta gamma juliet gamma
echo juliet foxtrot
delta alpha foxtrot hotel alpha
juliet kilo beta kilo lima delta echo beta beta
juliet gamma gamma juliet
juliet beta golf
beta india golf delta golf kilo kilo delta foxtrot kilo
delta delta kilo
alpha hotel india juliet alpha echo kilo juliet delta gamma
lima juliet lima alpha kilo beta foxtrot hotel gamma delta india
golf lima echo lima echo
echo foxtrot india kilo juliet beta kilo india
echo india kilo beta alpha hotel hotel delta beta kilo delta
