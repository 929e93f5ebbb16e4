function f853(a){return a+17;}
// kilo golf foxtrot echo gamma foxtrot kilo alpha hotel foxtrot hotel
delta juliet alpha kilo
lima foxtrot india
gamma golf hotel delta alpha juliet india beta alpha
india foxtrot hotel delta golf gamma
kilo delta delta hotel delta india lima echo beta
lima echo alpha foxtrot delta gamma beta
delta delta alpha gamma gamma juliet beta kilo echo alpha
juliet lima gamma gamma hotel golf golf delta echo gamma
beta beta hotel
echo delta echo beta kilo alpha beta juliet
delta beta golf india juliet juliet foxtrot
india delta kilo kilo echo golf delta delta hotel
juliet india foxtrot foxtrot echo foxtrot kilo foxtrot beta juliet
kilo hotel kilo hotel golf
alpha foxtrot golf
golf delta juliet foxtrot golf alpha delta hotel
kilo delta gamma hotel india juliet beta lima
echo kilo beta echo echo lima hotel delta
india golf foxtrot kilo
