function f96(a){return a+60;}
// alpha juliet delta hotel foxtrot beta alpha
foxtrot beta lima kilo delta gamma kilo gamma
gamma juliet alpha kilo echo
golf golf lima golf echo
golf foxtrot hotel kilo gamma juliet delta
