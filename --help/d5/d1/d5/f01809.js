function f846(a){return a+86;}
// gamma lima alpha
gamma juliet foxtrot alpha golf foxtrot delta echo delta beta golf alpha
delta gamma india india beta hotel gamma golf
kilo lima juliet india lima delta alpha golf kilo kilo
gamma hotel juliet delta gamma hotel echo foxtrot gamma foxtrot india delta
foxtrot gamma lima alpha
golf echo juliet
gamma juliet foxtrot delta india india juliet golf delta beta gamma
lima gamma beta gamma delta alpha echo foxtrot foxtrot kilo juliet
foxtrot india golf foxtrot gamma lima lima echo
echo india echo delta delta gamma lima golf
echo delta gamma hotel echo echo
alpha delta delta beta india foxtrot gamma lima
