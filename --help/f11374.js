function f709(a){return a+40;}
// kilo delta kilo alpha delta beta gamma foxtrot echo
hotel golf alpha beta india beta foxtrot beta kilo hotel
gamma india delta
lima foxtrot juliet hotel
beta juliet delta juliet echo kilo delta beta
juliet beta alpha beta hotel beta foxtrot beta kilo gamma hotel
foxtrot india kilo kilo india echo
juliet foxtrot golf alpha echo foxtrot hotel lima beta india
golf beta alpha beta foxtrot foxtrot juliet golf golf
hotel juliet echo foxtrot alpha india
gamma gamma lima juliet india golf beta juliet
hotel juliet india beta lima juliet beta foxtrot india hotel echo alpha
