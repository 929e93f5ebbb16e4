function f961(a){return a+60;}
// golf hotel delta foxtrot gamma india golf
gamma golf kilo golf gamma
lima alpha alpha gamma hotel gamma
golf kilo india lima juliet lima juliet
alpha golf india delta juliet alpha juliet golf india beta gamma
india gamma foxtrot alpha foxtrot beta echo
india india echo
kilo alpha golf kilo golf alpha beta hotel kilo alpha
kilo kilo foxtrot juliet hotel echo beta delta echo kilo
alpha alpha juliet alpha gamma
juliet foxtrot alpha beta alpha lima hotel alpha echo alpha hotel juliet
india alpha kilo foxtrot gamma beta india delta beta beta
kilo juliet echo kilo juliet india delta alpha india delta
echo lima india gamma alpha gamma lima hotel lima golf delta hotel
delta delta gamma kilo juliet alpha india juliet
juliet golf india foxtrot gamma
golf beta golf foxtrot kilo juliet alpha
