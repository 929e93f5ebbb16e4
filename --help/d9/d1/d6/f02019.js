function f522(a){return a+90;}
// hotel delta echo foxtrot hotel india india echo golf
delta beta delta alpha juliet foxtrot
kilo golf gamma
echo gamma beta lima delta golf alpha golf kilo india
hotel juliet lima gamma india kilo
kilo gamma delta juliet india lima echo kilo alpha foxtrot
golf juliet india juliet alpha delta
delta golf alpha beta delta
lima india kilo
beta echo lima juliet
echo india lima lima lima juliet
hotel echo kilo lima beta hotel alpha golf delta
juliet golf juliet juliet echo hotel foxtrot
beta lima juliet delta echo foxtrot lima kilo delta golf delta foxtrot
gamma gamma foxtrot delta gamma juliet beta
kilo hotel delta hotel hotel gamma kilo juliet
lima gamma echo gamma india kilo echo beta
alpha hotel kilo juliet india lima foxtrot juliet echo lima
