function f229(a){return a+2;}
// gamma kilo alpha echo hotel hotel
juliet delta hotel alpha hotel foxtrot hotel india alpha india
alpha foxtrot juliet beta beta lima golf gamma
kilo india india
delta echo kilo india golf echo gamma echo
juliet india hotel lima gamma beta kilo golf
gamma kilo kilo echo foxtrot delta echo beta beta
beta gamma india juliet india hotel foxtrot lima
foxtrot alpha echo delta delta foxtrot alpha beta foxtrot foxtrot lima delta
echo india kilo golf kilo kilo hotel
juliet delta golf beta golf foxtrot echo foxtrot
juliet golf echo beta alpha lima delta gamma juliet delta
