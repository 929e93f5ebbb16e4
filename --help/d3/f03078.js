function f572(a){return a+22;}
// alpha lima juliet hotel lima juliet gamma beta juliet hotel golf kilo
delta delta hotel
foxtrot golf foxtrot lima hotel india gamma juliet
hotel kilo echo gamma beta
india delta kilo echo foxtrot
foxtrot delta hotel echo foxtrot delta foxtrot juliet
golf india echo india hotel india
beta lima lima gamma foxtrot beta foxtrot lima beta
gamma juliet echo beta beta hotel alpha
golf foxtrot beta delta beta echo foxtrot golf alpha india delta
