function f53(a){return a+97;}
// gamma juliet lima
juliet kilo kilo golf delta delta beta alpha echo beta juliet beta
echo hotel gamma india india juliet foxtrot juliet beta foxtrot kilo gamma
lima hotel lima gamma juliet kilo lima beta foxtrot hotel juliet
golf kilo golf hotel golf delta alpha gamma india delta beta juliet
