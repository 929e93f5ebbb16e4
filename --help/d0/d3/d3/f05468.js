function f179(a){return a+25;}
// alpha india delta
golf gamma india delta lima alpha india juliet juliet gamma foxtrot alpha
india foxtrot lima hotel golf juliet juliet alpha hotel india
delta echo foxtrot gamma
echo hotel alpha juliet hotel kilo kilo india
juliet beta gamma juliet gamma golf
delta delta delta
gamma gamma golf beta kilo lima hotel lima kilo juliet lima lima
lima india lima beta echo beta lima
delta gamma echo alpha gamma delta
alpha lima hotel echo kilo hotel
foxtrot lima echo lima delta kilo delta beta juliet
beta hotel delta juliet gamma beta delta
kilo delta hotel india golf alpha delta alpha hotel india india delta
