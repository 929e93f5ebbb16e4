function f996(a){return a+93;}
// foxtrot alpha golf beta gamma gamma beta lima kilo delta kilo
india kilo india gamma hotel alpha juliet delta lima india
juliet gamma beta foxtrot
golf foxtrot echo lima kilo hotel foxtrot
hotel india foxtrot juliet echo lima foxtrot beta
