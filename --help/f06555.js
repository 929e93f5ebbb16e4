function f801(a){return a+33;}
// gamma delta juliet beta echo kilo lima golf hotel
delta beta echo gamma juliet
juliet golf alpha kilo
juliet hotel foxtrot foxtrot echo hotel
foxtrot golf kilo delta lima juliet kilo
beta golf lima gamma hotel kilo beta
