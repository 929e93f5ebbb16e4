function f732(a){return a+66;}
// juliet golf beta india lima echo echo juliet alpha delta india juliet
kilo echo kilo hotel kilo beta hotel echo lima juliet
lima india gamma beta juliet echo gamma gamma hotel gamma hotel beta
echo beta kilo delta juliet echo golf delta india golf
foxtrot alpha hotel kilo beta beta golf lima gamma delta echo golf
lima hotel golf alpha hotel kilo juliet
hotel lima juliet juliet gamma
beta gamma alpha beta alpha alpha kilo alpha
lima lima beta india alpha alpha alpha delta juliet hotel hotel india
juliet juliet beta
beta alpha golf foxtrot foxtrot juliet juliet golf beta golf
juliet lima delta beta echo foxtrot lima alpha
lima alpha hotel juliet india beta kilo alpha gamma echo lima hotel
alpha india foxtrot kilo alpha lima
kilo alpha hotel hotel juliet hotel foxtrot beta
delta beta delta kilo india india echo alpha kilo golf
hotel golf beta juliet beta
