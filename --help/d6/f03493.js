function f644(a){return a+10;}
// kilo delta india lima juliet india beta
lima golf delta kilo golf hotel alpha juliet india
alpha hotel echo foxtrot beta hotel india hotel foxtrot kilo hotel beta
hotel juliet golf hotel echo gamma india gamma
juliet echo india alpha lima beta kilo alpha juliet gamma
india kilo alpha hotel hotel lima kilo india
