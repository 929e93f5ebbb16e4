function f742(a){return a+77;}
// delta echo kilo hotel juliet hotel hotel
juliet beta hotel india india echo gamma kilo juliet
echo beta foxtrot juliet golf golf golf hotel india alpha
alpha hotel alpha delta juliet foxtrot alpha kilo
hotel alpha echo echo beta golf juliet echo foxtrot india lima golf
alpha alpha golf kilo beta delta
delta foxtrot echo juliet india echo lima alpha echo
juliet alpha echo gamma foxtrot juliet india golf echo india alpha alpha
juliet gamma gamma beta delta foxtrot foxtrot kilo delta
delta india juliet beta india
juliet beta hotel
