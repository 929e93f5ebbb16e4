function f930(a){return a+43;}
// delta hotel golf golf kilo lima hotel hotel alpha kilo delta gamma
kilo juliet beta foxtrot juliet juliet
alpha juliet echo foxtrot foxtrot beta beta kilo gamma
lima echo alpha gamma juliet golf delta beta foxtrot beta golf hotel
golf hotel beta golf
