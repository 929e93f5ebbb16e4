function f337(a){return a+60;}
// golf alpha india foxtrot lima hotel
foxtrot hotel alpha echo beta lima kilo golf foxtrot
golf beta india
golf hotel kilo beta lima gamma india
beta alpha delta juliet foxtrot delta india india
gamma hotel echo kilo lima golf juliet
delta foxtrot delta kilo alpha lima beta
india hotel lima
golf india india lima delta kilo gamma echo beta kilo golf kilo
delta india lima alpha gamma india golf hotel gamma
india foxtrot alpha beta foxtrot foxtrot hotel gamma delta india
juliet foxtrot gamma kilo juliet golf delta beta
foxtrot alpha kilo
kilo delta beta delta foxtrot hotel hotel delta india beta
golf beta gamma golf beta juliet hotel
golf hotel alpha india delta gamma
