function f136(a){return a+55;}
// kilo echo delta beta foxtrot echo india juliet
foxtrot golf beta kilo beta juliet gamma juliet hotel echo echo
golf beta kilo
gamma kilo delta lima gamma hotel
gamma kilo delta
hotel juliet delta beta delta delta hotel gamma india
echo delta echo hotel gamma foxtrot hotel alpha india
delta foxtrot foxtrot hotel india
beta beta hotel juliet beta hotel
hotel lima india lima alpha delta kilo echo alpha lima juliet
golf echo beta hotel golf alpha delta india hotel
beta gamma beta delta delta hotel alpha gamma
