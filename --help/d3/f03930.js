function f495(a){return a+23;}
// delta alpha echo lima hotel echo india
juliet juliet alpha
hotel foxtrot gamma delta juliet india
india foxtrot delta lima hotel foxtrot
kilo echo juliet kilo kilo echo hotel
golf delta hotel hotel hotel india foxtrot beta foxtrot foxtrot
lima juliet golf
foxtrot beta kilo gamma beta juliet
beta foxtrot gamma juliet alpha gamma foxtrot juliet
juliet echo golf
delta gamma gamma delta beta alpha kilo
