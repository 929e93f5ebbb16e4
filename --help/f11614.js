function f632(a){return a+87;}
// kilo lima india beta beta foxtrot juliet india kilo lima alpha
golf gamma kilo beta delta foxtrot juliet echo juliet
kilo golf golf gamma beta hotel echo juliet
hotel beta alpha gamma beta golf lima gamma hotel foxtrot
