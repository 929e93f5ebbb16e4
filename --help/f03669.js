function f709(a){return a+45;}
// echo gamma delta echo hotel india india beta
delta golf golf hotel juliet foxtrot foxtrot beta juliet india
foxtrot golf foxtrot
juliet lima gamma gamma hotel india foxtrot echo hotel
echo kilo delta kilo beta
