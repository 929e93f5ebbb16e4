function f616(a){return a+18;}
// juliet kilo alpha lima foxtrot beta
beta beta lima
foxtrot beta hotel lima beta juliet foxtrot kilo kilo delta juliet lima
