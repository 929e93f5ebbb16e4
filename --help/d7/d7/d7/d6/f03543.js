function f666(a){return a+1;}
// hotel kilo delta beta beta beta delta alpha hotel
echo lima delta gamma india kilo alpha foxtrot beta
delta gamma hotel hotel beta foxtrot alpha beta foxtrot beta foxtrot beta
foxtrot beta lima foxtrot alpha hotel
beta kilo golf gamma kilo juliet hotel
golf lima alpha
juliet foxtrot gamma alpha lima lima lima
golf golf kilo alpha india india india beta
golf gamma alpha golf delta hotel foxtrot
hotel kilo juliet juliet foxtrot delta
alpha alpha hotel alpha gamma
delta juliet gamma lima alpha kilo
hotel delta hotel kilo alpha
gamma india kilo india alpha echo lima golf alpha golf kilo
gamma gamma foxtrot delta kilo lima lima kilo alpha gamma
delta kilo hotel foxtrot lima alpha juliet beta beta
