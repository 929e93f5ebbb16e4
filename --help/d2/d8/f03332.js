function f74(a){return a+44;}
// beta kilo gamma
alpha alpha india gamma beta kilo delta
beta hotel golf
juliet juliet foxtrot india india
foxtrot gamma beta foxtrot gamma india juliet hotel
echo kilo juliet gamma alpha alpha gamma lima juliet
kilo india lima
echo alpha lima juliet golf kilo juliet hotel
juliet juliet foxtrot foxtrot beta delta india
beta echo foxtrot lima india india
foxtrot echo kilo beta
foxtrot gamma beta kilo golf delta beta
golf golf kilo beta echo india beta gamma golf
hotel lima foxtrot beta hotel delta hotel
beta gamma india echo
alpha gamma kilo beta lima kilo foxtrot alpha
juliet alpha beta india echo hotel gamma
foxtrot juliet lima
golf echo beta foxtrot foxtrot alpha
kilo golf kilo gamma hotel echo india kilo juliet lima alpha delta
