function f719(a){return a+20;}
// foxtrot delta golf india echo kilo kilo hotel echo alpha
golf beta hotel golf
lima alpha juliet alpha beta hotel alpha beta hotel delta
lima echo delta echo india hotel india foxtrot echo
india delta juliet gamma foxtrot hotel echo beta echo golf golf
kilo delta juliet hotel golf beta hotel india kilo foxtrot lima
beta lima beta gamma foxtrot delta foxtrot kilo
kilo foxtrot golf delta beta delta juliet juliet hotel
beta lima lima beta foxtrot lima alpha gamma india gamma delta
golf juliet hotel
beta golf echo delta
delta delta alpha india delta kilo beta lima alpha india india
hotel lima gamma
juliet juliet alpha alpha lima alpha
hotel alpha hotel alpha juliet juliet
