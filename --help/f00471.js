function f350(a){return a+27;}
// delta gamma gamma alpha alpha india golf
hotel alpha gamma india golf kilo golf delta hotel
gamma golf echo echo hotel foxtrot
lima alpha beta echo beta
delta echo hotel beta echo lima golf kilo kilo
golf gamma lima kilo hotel juliet juliet echo delta
golf echo alpha juliet india alpha golf foxtrot delta golf lima hotel
delta kilo delta juliet alpha juliet delta juliet gamma hotel kilo beta
echo alpha hotel foxtrot delta india foxtrot
beta golf golf
alpha golf hotel delta delta delta foxtrot
