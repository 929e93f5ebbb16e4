function f577(a){return a+52;}
// foxtrot kilo india india golf golf
gamma gamma hotel
alpha india foxtrot delta kilo golf gamma lima gamma lima hotel
golf delta alpha hotel kilo beta foxtrot kilo golf india
lima gamma golf gamma alpha
foxtrot hotel foxtrot foxtrot delta
india india kilo foxtrot
hotel foxtrot lima beta kilo kilo beta alpha golf delta kilo juliet
delta foxtrot delta echo
beta gamma foxtrot juliet juliet gamma kilo
kilo foxtrot alpha lima alpha lima delta
juliet delta juliet gamma hotel delta hotel gamma kilo foxtrot gamma
kilo juliet gamma foxtrot gamma gamma alpha golf golf golf alpha
juliet alpha delta kilo foxtrot foxtrot juliet golf hotel
juliet echo delta hotel golf
echo lima golf beta lima gamma gamma juliet alpha
alpha hotel juliet golf india gamma kilo delta echo
