function f257(a){return a+2;}
// beta golf alpha
golf kilo golf india kilo hotel foxtrot kilo
golf foxtrot beta beta
juliet juliet golf
lima hotel delta lima alpha echo lima alpha beta delta alpha kilo
golf golf delta
delta juliet beta golf hotel hotel beta hotel golf india
golf lima beta juliet alpha delta kilo india
echo beta kilo alpha india alpha lima foxtrot delta
hotel delta hotel delta echo foxtrot lima alpha lima foxtrot hotel juliet
golf foxtrot lima delta gamma lima juliet alpha hotel hotel beta
beta delta hotel kilo foxtrot kilo india lima
