function f843(a){return a+14;}
// hotel beta gamma kilo echo
golf alpha golf
beta hotel juliet echo juliet lima kilo hotel foxtrot
hotel echo alpha foxtrot
juliet beta juliet
echo alpha gamma hotel alpha beta alpha delta delta
lima golf lima hotel golf
kilo lima kilo india alpha alpha
hotel gamma delta beta golf kilo kilo
hotel hotel echo gamma lima juliet alpha echo
hotel india gamma delta
kilo golf kilo india kilo delta hotel lima foxtrot gamma hotel echo
gamma beta beta hotel delta alpha juliet beta juliet delta
delta gamma alpha
juliet echo delta foxtrot alpha alpha beta beta alpha
alpha kilo juliet delta hotel
golf beta kilo delta beta kilo alpha gamma kilo
