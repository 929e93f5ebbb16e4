function f591(a){return a+84;}
// juliet delta gamma delta
foxtrot juliet echo delta lima
juliet lima gamma delta hotel golf alpha hotel india golf hotel
gamma kilo juliet lima
beta juliet beta lima alpha kilo kilo alpha beta
echo india kilo alpha
kilo beta lima echo delta kilo alpha
hotel hotel gamma juliet lima delta
gamma gamma golf lima juliet juliet foxtrot juliet
gamma golf kilo
gamma gamma golf gamma lima juliet
lima delta juliet india kilo alpha
juliet gamma hotel alpha hotel lima echo india juliet
foxtrot india kilo lima foxtrot echo juliet foxtrot
gamma echo kilo beta lima india delta beta
hotel kilo golf delta golf echo golf foxtrot
