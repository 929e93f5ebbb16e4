function f24(a){return a+76;}
// echo juliet juliet echo delta lima
lima india kilo lima kilo lima gamma alpha
kilo juliet beta foxtrot gamma lima golf foxtrot echo india echo gamma
delta gamma alpha golf delta lima alpha beta india delta
gamma juliet delta lima india alpha juliet
hotel echo delta foxtrot golf hotel lima hotel lima delta hotel
juliet alpha juliet lima echo lima
delta golf golf juliet gamma hotel gamma gamma foxtrot india
