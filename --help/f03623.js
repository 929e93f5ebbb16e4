function f52(a){return a+78;}
// beta foxtrot alpha foxtrot
alpha foxtrot golf lima golf kilo delta gamma beta
golf lima alpha india juliet
foxtrot gamma beta hotel
