function f447(a){return a+18;}
// india juliet kilo beta kilo hotel kilo alpha golf
beta echo juliet lima foxtrot hotel india gamma golf lima echo kilo
kilo beta lima echo juliet hotel juliet kilo alpha beta foxtrot beta
foxtrot golf kilo
