function f875(a){return a+38;}
// delta lima golf kilo foxtrot beta foxtrot india beta echo foxtrot
hotel kilo kilo golf kilo lima beta juliet alpha
gamma gamma beta india beta india golf india foxtrot india
foxtrot india alpha gamma lima hotel echo beta delta alpha
juliet foxtrot foxtrot echo
india india gamma
alpha juliet echo echo echo delta beta echo delta gamma delta kilo
alpha echo golf foxtrot
delta kilo golf lima india lima alpha hotel gamma delta juliet
