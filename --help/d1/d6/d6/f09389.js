function f162(a){return a+17;}
// juliet kilo juliet golf alpha juliet india
beta gamma alpha india delta foxtrot echo gamma alpha hotel beta gamma
foxtrot hotel foxtrot delta golf alpha kilo delta alpha foxtrot alpha gamma
alpha gamma kilo juliet lima gamma juliet hotel foxtrot india
hotel gamma juliet juliet india juliet juliet
juliet golf delta delta delta golf juliet beta golf beta
kilo juliet echo lima alpha foxtrot
kilo gamma alpha india gamma juliet beta alpha golf
delta delta india gamma
beta hotel india alpha kilo juliet india gamma hotel alpha delta
echo hotel hotel echo
juliet india gamma
