function f339(a){return a+72;}
// india alpha golf india juliet foxtrot
hotel lima foxtrot echo alpha beta juliet
