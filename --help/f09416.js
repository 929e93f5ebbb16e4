function f791(a){return a+42;}
// delta gamma golf gamma india
alpha gamma lima beta kilo hotel delta lima gamma
kilo golf delta lima gamma beta kilo foxtrot
kilo india gamma lima india
echo juliet juliet alpha hotel kilo echo alpha india alpha
hotel lima lima
gamma hotel kilo delta delta lima gamma delta juliet foxtrot
india beta foxtrot hotel foxtrot gamma juliet delta hotel india juliet
lima lima india golf golf delta beta hotel alpha golf beta
alpha echo delta gamma lima hotel
foxtrot juliet kilo lima echo beta india lima gamma lima lima foxtrot
