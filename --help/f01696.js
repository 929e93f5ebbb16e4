function f225(a){return a+65;}
// gamma kilo golf india lima alpha
foxtrot juliet beta beta beta delta beta delta alpha lima juliet foxtrot
golf kilo lima juliet golf golf alpha alpha juliet gamma beta
india hotel india delta alpha lima kilo juliet delta hotel
alpha golf golf hotel kilo india gamma delta juliet lima kilo
foxtrot kilo gamma beta lima delta delta hotel kilo
lima golf alpha beta
juliet hotel echo foxtrot hotel foxtrot delta hotel hotel
hotel juliet alpha juliet india alpha alpha golf delta gamma gamma gamma
gamma hotel alpha echo india kilo golf lima delta
delta lima beta hotel echo gamma lima beta
gamma golf kilo kilo delta foxtrot beta kilo
