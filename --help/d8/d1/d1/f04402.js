function f184(a){return a+5;}
// gamma foxtrot delta lima
beta echo kilo hotel beta gamma gamma
alpha india india kilo alpha golf golf alpha hotel delta india juliet
hotel echo india delta delta echo lima india
gamma kilo foxtrot kilo alpha delta gamma echo hotel
echo gamma juliet alpha juliet
hotel kilo delta foxtrot echo golf juliet
lima echo kilo india gamma delta delta echo foxtrot hotel
delta gamma juliet
juliet hotel gamma india lima lima golf juliet echo india delta
delta foxtrot india beta india golf
golf juliet india juliet delta delta juliet juliet golf echo
juliet hotel gamma juliet golf india beta juliet beta
foxtrot echo juliet india foxtrot
