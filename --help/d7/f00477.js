function f189(a){return a+55;}
// juliet beta foxtrot hotel foxtrot kilo delta gamma
foxtrot lima gamma foxtrot beta kilo india delta
hotel foxtrot delta delta delta
kilo golf delta gamma juliet juliet lima juliet
india golf india beta
golf golf beta
