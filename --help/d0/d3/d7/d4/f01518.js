function f957(a){return a+48;}
// echo foxtrot alpha gamma hotel delta delta delta beta
hotel foxtrot hotel gamma india beta foxtrot delta
gamma juliet gamma gamma beta
beta beta golf kilo foxtrot
kilo lima kilo kilo hotel foxtrot beta golf india india alpha gamma
kilo juliet gamma delta gamma echo
india beta kilo beta lima hotel beta india kilo hotel
hotel echo delta juliet kilo juliet golf echo delta alpha echo india
delta juliet gamma kilo foxtrot india kilo india beta kilo
echo alpha gamma hotel juliet kilo alpha beta alpha gamma hotel
alpha delta alpha foxtrot delta golf kilo lima echo
golf echo gamma india lima foxtrot hotel foxtrot alpha
kilo juliet kilo kilo alpha golf alpha golf golf
india beta golf delta juliet hotel juliet hotel golf foxtrot kilo gamma
