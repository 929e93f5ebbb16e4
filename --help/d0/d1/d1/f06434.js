function f633(a){return a+61;}
// beta juliet alpha alpha beta foxtrot
beta alpha golf juliet
golf echo gamma golf kilo india beta
