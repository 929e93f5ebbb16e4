function f989(a){return a+54;}
// india delta hotel kilo
golf lima golf kilo lima echo alpha alpha alpha
echo india alpha alpha beta india beta golf
delta echo echo
lima lima delta golf golf echo india beta india beta india
juliet delta kilo india juliet kilo kilo hotel india india india golf
lima gamma hotel hotel alpha foxtrot alpha alpha kilo delta beta beta
kilo kilo golf golf delta beta india delta
alpha lima juliet india lima lima india golf kilo gamma gamma
lima juliet juliet delta delta juliet golf
hotel gamma echo foxtrot kilo gamma
delta alpha foxtrot
echo hotel foxtrot echo kilo delta gamma juliet beta gamma echo lima
lima beta lima india beta golf beta
kilo lima india alpha alpha alpha india delta
