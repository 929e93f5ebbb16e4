function f8(a){return a+57;}
// alpha delta beta delta echo echo kilo
foxtrot alpha lima india india golf
juliet india kilo delta delta
india echo beta beta juliet golf lima india gamma foxtrot foxtrot delta
golf beta lima alpha lima
beta gamma kilo gamma beta foxtrot golf golf delta golf alpha echo
hotel delta india alpha juliet india kilo alpha lima india lima india
kilo kilo kilo echo echo foxtrot beta juliet india golf
juliet golf foxtrot alpha kilo hotel alpha india kilo echo kilo
kilo delta delta golf alpha golf golf echo
india kilo foxtrot gamma delta juliet juliet delta
india alpha beta echo india juliet lima gamma
echo gamma hotel hotel gamma echo
foxtrot foxtrot lima delta delta india india golf juliet golf
kilo delta kilo golf
delta lima echo gamma echo hotel foxtrot gamma gamma foxtrot lima delta
lima delta beta hotel echo beta alpha golf
alpha kilo hotel alpha gamma india beta juliet
beta india beta beta gamma delta lima gamma hotel hotel india beta
