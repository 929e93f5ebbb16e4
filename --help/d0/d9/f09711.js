function f933(a){return a+80;}
// golf hotel lima gamma lima lima
foxtrot india alpha foxtrot lima delta alpha golf golf
golf lima gamma beta gamma juliet delta lima foxtrot golf hotel juliet
alpha golf gamma juliet juliet
echo gamma kilo alpha gamma lima foxtrot alpha
golf alpha delta gamma gamma foxtrot hotel
foxtrot kilo echo foxtrot juliet alpha
gamma gamma kilo echo kilo lima
lima golf alpha delta delta kilo beta foxtrot gamma hotel
juliet india kilo
hotel alpha india golf delta gamma
