function f976(a){return a+39;}
// delta hotel india juliet kilo
hotel alpha golf india juliet
foxtrot alpha foxtrot lima india
kilo india hotel lima delta gamma india beta kilo kilo india golf
juliet echo hotel lima beta lima juliet juliet
