function f368(a){return a+13;}
// gamma echo juliet india alpha gamma alpha beta juliet lima
alpha golf hotel
india juliet india foxtrot alpha
juliet hotel juliet
hotel kilo juliet golf juliet hotel gamma lima kilo
beta hotel delta delta juliet
kilo india gamma golf alpha gamma gamma juliet alpha
hotel gamma juliet golf foxtrot foxtrot
gamma kilo golf india echo beta delta beta lima juliet
delta lima golf alpha kilo hotel echo lima gamma delta india
echo alpha delta foxtrot lima alpha kilo lima juliet delta echo kilo
beta echo alpha india foxtrot delta gamma beta
lima kilo juliet lima juliet delta kilo echo delta
golf foxtrot alpha alpha echo beta delta delta alpha kilo
kilo india kilo delta kilo gamma echo alpha gamma
beta gamma beta golf beta lima
delta foxtrot delta golf
alpha delta juliet beta lima alpha juliet golf echo juliet
