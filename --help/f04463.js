function f752(a){return a+10;}
// hotel beta alpha hotel juliet gamma foxtrot alpha golf golf beta beta
juliet juliet foxtrot india kilo alpha golf juliet india alpha foxtrot
echo india hotel hotel golf kilo delta
india echo golf juliet india
kilo alpha juliet kilo
gamma delta juliet beta lima juliet foxtrot lima india
delta lima lima lima beta echo juliet alpha beta beta juliet
