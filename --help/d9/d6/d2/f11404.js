function f43(a){return a+79;}
// golf delta hotel kilo
golf foxtrot alpha
golf golf golf delta hotel juliet beta gamma
juliet golf gamma beta delta kilo india kilo
juliet india lima lima juliet gamma alpha echo lima
gamma kilo india beta foxtrot lima delta echo hotel
foxtrot india kilo beta kilo lima lima
beta golf india beta hotel kilo juliet alpha foxtrot alpha
juliet golf beta delta golf juliet beta echo echo alpha
echo alpha echo delta kilo delta hotel
lima delta beta juliet india gamma alpha juliet beta echo foxtrot
kilo lima hotel lima lima foxtrot delta echo kilo gamma beta foxtrot
delta india beta beta golf delta foxtrot alpha india kilo echo gamma
delta kilo echo lima india gamma
gamma echo hotel
gamma india echo hotel delta kilo juliet kilo juliet delta alpha kilo
beta gamma beta india beta beta foxtrot india echo beta
juliet beta lima hotel lima alpha hotel kilo echo alpha alpha alpha
